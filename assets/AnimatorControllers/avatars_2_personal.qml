// One avatar of a 2-seat turn order: out and back, chosen, and the notices it shows.
AvatarNotices {}
