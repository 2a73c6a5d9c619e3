// One avatar of a 3-seat turn order: out and back, chosen, and the notices it shows.
AvatarNotices {}
