// One avatar of a 4-seat turn order: out and back, chosen, and the notices it shows.
AvatarNotices {}
